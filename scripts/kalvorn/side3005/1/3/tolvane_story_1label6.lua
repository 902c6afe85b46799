local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('知りたいのならば、本人に尋ねるのがいちば\nんでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それができたら、苦労しないんだけどな)');","KWA();","EEN('label7');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
