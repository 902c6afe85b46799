local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ありがとう。……私がこの時代へ流れ着いた\nのは、十年前のことです。');","KWA();","NAM('榊');","MES('皆様より前、別の嵐の晩に呑まれたのです。\n着いた年が早いのも、そのためでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('十年……。あらためて聞くと、長いですね。');","KWA();","EEN('label15');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
