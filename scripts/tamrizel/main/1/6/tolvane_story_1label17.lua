local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ほう。貴様が俺に逆らうとは、珍しいことも\nあるものだ。');","KWA();","NAM('カルヴォルン');","MES('いいだろう。ならば、好きにせよ。');","KWA();","NAM('カルヴォルン');","MES('だが、持て余したときは俺が引き取るぞ。');","KWA();","EEN('label18');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
