local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('本当かよ。誰か、怪我してねえだろうな。');","KWA();","NAM('セスマイア');","MES('そういや夜中に、何か割れる音がした気がし\nたんだ。寝ぼけてたけどよ。');","KWA();","EEN('label6');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
