local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f4a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('先に、お前の答えを聞かせよ。お前にとって\nの俺は、何だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんは……私の――');","KWA();","EEN('label6');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
