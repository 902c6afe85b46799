local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('……では、包み隠さず申し上げます。');","KWA();","NAM('榊');","MES('ここへ来てから最初の四年、私は帰る方法を\n探し続けました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('四年も……。');","KWA();","EEN('label3');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
