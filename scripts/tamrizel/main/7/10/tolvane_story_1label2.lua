local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私は――');","KWA();","NAM('$OWNER');","NAR('言いかけて、タムリゼルさんは私の頬へ手を\n伸ばした。');","KWA();","NAM('タムリゼル');","MES('……いえ。夜も更けました。中へ戻りましょ\nう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして……止めちゃうの)');","KWA();","EEN('label3');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
