local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$OWNER');","NAR('会議室に入ると、編集長は窓際の椅子に腰を\n下ろした。');","KWA();","NAM('ゼンブロート');","MES('座って。');","KWA();","EEN('label7');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
