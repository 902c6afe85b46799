local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('帰ったら、じっくり聞くからな。だから今日\nも一日、踏ん張れよ！');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
