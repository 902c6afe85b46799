local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いやあ、君の話は筋が通っててわかりやすい\nな。');","KWA();","NAM('セスマイア');","MES('ちんぷんかんぷんな俺にも、ちゃんとわかる\nように話してくれる。');","KWA();","EEN('label8');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
