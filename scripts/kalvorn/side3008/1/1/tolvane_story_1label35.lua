local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺の教えだ。当然であろう。');","KWA();","NAM('カルヴォルン');","MES('その調子だ、$FIRSTNAME。あとは、お前一人で\n書いてみよ。');","KWA();","NAM('カルヴォルン');","MES('俺への返事だ。下手でもかまわぬ、心を込め\nて書け。');","KWA();","EEN('label36');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
