local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('そのまま、私はいつしか深い眠りに落ちてい\nた。');","KWA();","NAM('$OWNER');","NAR('居間で夜更けまで続いた大騒ぎのことなど、\n何ひとつ知らずに。');","KWA();","EEN('NULL');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
