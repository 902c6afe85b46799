local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('見てごらん、トマトがこんなに赤くなったん\nだ。種から育てた子たちだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ、つやつやですね。おいしそう。');","KWA();","NAM('オルラヴィン');","MES('こっちのバジルも元気だよ。朝餉の分も、摘\nんでいこうか。');","KWA();","EEN('label7');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
