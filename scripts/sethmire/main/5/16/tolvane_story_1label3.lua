local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('だが、貴様はその文を書いた覚えがない。そ\nうであろう。');","KWA();","NAM('カルヴォルン');","MES('あの嵐の夜、貴様は俺と共に戦っておった。\n文など書く暇はなかったはずだ。');","KWA();","EEN('label4');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
