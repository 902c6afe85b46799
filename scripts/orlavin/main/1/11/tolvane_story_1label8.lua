local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('あら、$LASTNAMEさん。こんなところで何をし\nているの？');","KWA();","NAM('ゼンブロート');","MES('他所の編集部にまで出張とは、熱心なこと。\nそれとも、サボりかしら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ち、違います！\u3000榊さんに、ちょっと相談し\nたいことがあって……。');","KWA();","NAM('ゼンブロート');","MES('相談ね。コラムのネタに困って、泣きつきに\n来たってところでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(うっ……半分くらい当たってる)');","KWA();","EEN('NULL');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
