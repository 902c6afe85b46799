local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('言えなかったんだ。言ったら、行けなくなる\n気がした。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんの手が、窓枠をぎゅっと握り\nしめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行かなくて、いいじゃないですか！\u3000ここに\nいれば……！');","KWA();","NAM('セスマイア');","MES('俺がここにいたら、向こうで蓮司が死ぬ。殿\nも、城のみんなも。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは……。');","KWA();","NAM('$OWNER');","NAR('言い返す言葉が、見つからなかった。');","KWA();","EEN('label4');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
