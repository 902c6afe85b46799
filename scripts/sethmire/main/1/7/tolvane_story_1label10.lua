local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いや、外から見るのは初めてだ。へえ、こう\nいう造りになってたのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ゆうべはひどい嵐で、外なんて見えませんで\nしたもんね。');","KWA();","EEN('label11');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
