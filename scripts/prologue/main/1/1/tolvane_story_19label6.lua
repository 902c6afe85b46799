local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('スイッチで遊ぶのは、もうおしまいです。');","KWA();","NAM('セスマイア');","MES('ちぇっ、面白かったのになあ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まるで、大きな子どもだ……)');","KWA();","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
