local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('この箱ひとつで千里先の様子がわかるなら、\n戦ではさぞ役に立つであろう。');","KWA();","EEN('label5');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
