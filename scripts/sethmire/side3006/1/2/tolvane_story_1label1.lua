local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('夕食の片づけを終えて、自分の部屋に戻った\n夜。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日はホワイトデー、か)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(夕ごはんのとき、セスマイアさん、何も言\nわなかったな)');","KWA();","EEN('label2');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
