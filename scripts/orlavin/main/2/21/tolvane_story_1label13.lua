local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('はあ、はあ……やっと追いついた。急に走り\n出すんだもんな。');","KWA();","NAM('榊');","MES('置いていかれて、びっくりしたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだった……。榊さんを置いてきちゃっ\nたんだ)');","KWA();","NAM('$OWNER');","NAR('榊さんは肩で息をしながら、私の後ろに立つ\n人へと目を向けた。');","KWA();","EEN('label14');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
