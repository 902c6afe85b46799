local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……何を呆けておる。顔が赤いぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(い、いつの間に戻ってきたの……！？)');","KWA();","NAM('カルヴォルン');","MES('まさか、ゆうべの続きでも考えておったか。');","KWA();","IFA('1','1','1');","IFN('違います！','からかわないで','続き、って……？');","IFT('label2','label3','label5');","IFS();","EEN('NULL');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
