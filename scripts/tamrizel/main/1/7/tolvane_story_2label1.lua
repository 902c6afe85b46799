local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('では、話を戻しましょう。軍議には必ず同席\nしていただきます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、本当に会社が……。新しい部署に移っ\nて、まだ二日目なんです。');","KWA();","EEN('label2');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
