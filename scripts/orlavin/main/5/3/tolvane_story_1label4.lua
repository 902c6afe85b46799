local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('心配いらないよ。卵を割るところは、僕が見\n張っていたから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。それなら、安心ですね。');","KWA();","NAM('オルラヴィン');","MES('さあ、行こう。冷めてしまうよ。');","KWA();","EEN('label5');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
