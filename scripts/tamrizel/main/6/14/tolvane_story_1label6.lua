local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私は、己が何者なのか、わからなくなりまし\nた。');","KWA();","NAM('タムリゼル');","MES('家臣の身でこの世に留まりたいと願う者が、\n$LASTNAME殿のそばにいてよいはずがない。');","KWA();","NAM('$OWNER');","NAR('暗がりの中に、かすれた声が落ちる。');","KWA();","EEN('label7');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
