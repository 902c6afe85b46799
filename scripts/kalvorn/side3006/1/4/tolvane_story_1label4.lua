local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺が供をしてやる。どこへなりと、連れてい\nくがよい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、えっと……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それって、まるで……デートみたい)');","KWA();","IFA('1','1','1');","IFN('行きたい','遠慮する','偉そう');","IFT('label5','label7','label9');","IFS();","EEN('NULL');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
