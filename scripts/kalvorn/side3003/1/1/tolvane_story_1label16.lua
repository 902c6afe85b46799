local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('昼餉の前に、と娘は手桶の水で、わしの脚を\n洗い始めた。');","KWA();","NAM('$OWNER');","NAR('主はいつの間にか立ち上がり、娘のすぐ後ろ\nに突っ立っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、そこにいられると、やり\nにくいんですけど……。');","KWA();","NAM('$OWNER');","NAR('主の目は、わしの脚ではなく、娘の横顔ばか\nりを追っていた。');","KWA();","EEN('label17');"] ]]
function story_3300300010001()
	setupResource(a)
	startScript(b)
end
story_3300300010001()
