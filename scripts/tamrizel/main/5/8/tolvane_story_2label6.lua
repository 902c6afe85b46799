local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f4c_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('なーんてな。どうだ、似てただろ？');","KWA();","NAM('タムリゼル');","MES('セスマイア。');","KWA();","NAM('セスマイア');","MES('おっと、怖え怖え。けど、俺だって心配して\nたんだぜ。');","KWA();","NAM('セスマイア');","MES('よく踏ん張ったな、$FIRSTNAMEちゃん。');","KWA();","EEN('label7');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
