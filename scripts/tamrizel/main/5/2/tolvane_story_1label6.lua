local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、蓮司。これ、けっこう苦くねえか？');","KWA();","NAM('セスマイア');","MES('まあ、菓子が甘えから、差し引きでちょうど\nいいけどよ。');","KWA();","EEN('label7');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
