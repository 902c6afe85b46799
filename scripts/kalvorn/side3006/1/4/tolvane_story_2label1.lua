local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('決まりだ。今日は町へ出る。');","KWA();","NAM('カルヴォルン');","MES('俺も支度をしてくる。軍師殿に見立てさせた\n着物があるのでな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんに？\u3000いつの間に……。');","KWA();","EEN('label2');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
