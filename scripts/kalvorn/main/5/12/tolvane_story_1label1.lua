local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('まだ、わかりません。でも、この国で名を上\nげると言っていました。');","KWA();","NAM('ゼンブロート');","MES('名を上げる、ね。');","KWA();","EEN('label2');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
