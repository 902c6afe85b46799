local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('外へ出るなと言ったのは、あなたでしょう。\n一日中こもっていれば、部屋も荒れます。');","KWA();","NAM('タムリゼル');","MES('私は止めました。……一応は。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一応って……)');","KWA();","EEN('label10');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
