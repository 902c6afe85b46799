local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ああ、ある。');","KWA();","NAM('セスマイア');","MES('あんたを辞めさせたのは、俺だ。取り消させ\nたのも、俺だ。');","KWA();","NAM('セスマイア');","MES('けど、取り消してくれって頼んだのは、こい\nつだからな。');","KWA();","EEN('label3');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
