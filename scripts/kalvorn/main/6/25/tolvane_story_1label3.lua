local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f10a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺とて、同じだ。');","KWA();","NAM('カルヴォルン');","MES('だが、お前にはこの世で戦う場所がある。春\nに出る書物も、お前の城も。');","KWA();","NAM('$OWNER');","NAR('私の手を離さないまま、カルヴォルンさんは\n静かに続けた。');","KWA();","EEN('label4');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()
