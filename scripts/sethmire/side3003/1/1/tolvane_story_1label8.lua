local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('娘は腰を落としたまま、膝をぷるぷると震わ\nせておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、これ……思ったより、きつ\nいです！');","KWA();","NAM('$OWNER');","NAR('主のほうは涼しい顔で、もう五十回は繰り返\nしておる。');","KWA();","EEN('label9');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
