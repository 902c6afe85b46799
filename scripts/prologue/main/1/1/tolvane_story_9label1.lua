local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('大急ぎで体を拭いて、部屋着に袖を通す。');","KWA();","NAM('？？？');","MES('おーい、誰かいないのかー！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(また知らない声……！？)');","KWA();","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
