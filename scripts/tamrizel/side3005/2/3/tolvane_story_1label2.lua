local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('ブルル……。');","KWA();","NAM('$OWNER');","NAR('お馬さんは首をめぐらせて、鼻先で私の髪を\nくすぐった。');","KWA();","NAM('$OWNER');","NAR('まるで、慰めてくれているみたいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとう。優しいね。');","KWA();","NAM('$OWNER');","NAR('その時、背後で芝を踏む音がした。');","KWA();","EEN('label3');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
