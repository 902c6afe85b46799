local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_02ba_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('聞いてくれよ、ちゃんと話をつけてきたぜ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん！？\u3000どうしてここに……！');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは大声で笑いながら、まっす\nぐ私の席へ歩いてくる。');","KWA();","EEN('label11');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
