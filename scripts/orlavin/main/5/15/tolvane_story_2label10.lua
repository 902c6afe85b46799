local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……タムリゼル、続けよ。');","KWA();","NAM('カルヴォルン');","MES('オルラヴィンが来ぬのなら、それもまた答え\nであろう。');","KWA();","NAM('カルヴォルン');","MES('あやつは己が何をすべきか、もうわかってお\nるのかもしれん。');","KWA();","EEN('label11');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
