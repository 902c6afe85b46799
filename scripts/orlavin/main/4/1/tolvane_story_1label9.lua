local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('手当てもですけど、さっきは助けてくれて、\n本当にありがとうございました。');","KWA();","NAM('オルラヴィン');","MES('お礼なんていらないよ。約束を守っただけだ\nから。');","KWA();","EEN('label10');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
