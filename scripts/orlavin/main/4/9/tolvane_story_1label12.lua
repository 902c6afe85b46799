local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('どうして？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('甘えてばかりいたら、自分の足で立てなくな\nりそうなんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今は、一人で踏ん張らなきゃいけないときで\nすから。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
