local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それから、陽が少し傾いた頃のこと。');","KWA();","NAM('$OWNER');","NAR('娘は木陰の腰掛けで、あの本を膝に広げてい\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この柄、かわいいな……。');","KWA();","NAM('$OWNER');","NAR('だが、その声は頁をめくるたびに小さくなっ\nていく。');","KWA();","NAM('$OWNER');","NAR('秋の日差しは柔らかく、風は眠気を誘うよう\nに吹いていた。');","KWA();","EEN('label25');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
