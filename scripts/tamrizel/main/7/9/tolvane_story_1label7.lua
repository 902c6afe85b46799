local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('ブルル……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今まで、ありがとう。あなたがいてくれて、\n心強かったよ。');","KWA();","NAM('$OWNER');","NAR('首を撫でると、馬は温かな鼻先を、私の肩に\nそっと押しつけた。');","KWA();","EEN('label8');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
