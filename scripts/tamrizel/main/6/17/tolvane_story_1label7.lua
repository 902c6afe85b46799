local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('おはようございます。朝餉の支度が、できて\nおります。');","KWA();","NAM('$OWNER');","NAR('居間に入ると、タムリゼルさんが、卓袱台に\n朝ごはんを並べていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ、今日は品数が多いですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ごはんもお味噌汁も、いつもより丁寧によ\nそってある)');","KWA();","EEN('label8');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
