local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('皆、居間へ戻りなさい。膳は私と、この方と\nで運びます。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの一声で、三人はしぶしぶ台\n所を出ていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私と、この方とで……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつの間にか、手伝ってくれるのが当たり\n前みたいになってる)');","KWA();","NAM('$OWNER');","NAR('湯気の立つお味噌汁をお椀によそいながら、\n私はこっそり笑みをこぼした。');","KWA();","EEN('NULL');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
