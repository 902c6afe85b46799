local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……毒見は済んでいるのでしょうね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('毒なんて入ってませんよ。皆さん、もう普通\nに食べてるじゃないですか。');","KWA();","NAM('タムリゼル');","MES('私は念を入れる性分です。……ですが、この\n汁は確かによい味です。');","KWA();","EEN('label6');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
