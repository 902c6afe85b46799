local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('人に頭を下げられて気圧されたのなんて、初\nめてだわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長が、ですか？');","KWA();","EEN('label10');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
