local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめんね。驚かせるつもりはなかったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('驚くに決まってます。女の子の部屋に勝手に\n入るなんて……。');","KWA();","NAM('オルラヴィン');","MES('戸を叩いても返事がないから、心配になって\nしまってね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それでも、だめなものはだめです。');","KWA();","EEN('label3');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
