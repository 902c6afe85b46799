local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s004_t2.jpg","chara/qk_d_man6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('別の編集部への異動を、希望したいんです。');","KWA();","NAM('人事部員');","MES('異動、ですか。今の編集部に移られて、まだ\n日が浅いですよね。');","KWA();","NAM('人事部員');","MES('差し支えなければ、理由をうかがえますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……記事を、書かせてもらえないんです。ど\nこの編集部でも構いません。');","KWA();","NAM('人事部員');","MES('承知しました。ただ、すぐにというわけには\nいきません。');","KWA();","NAM('人事部員');","MES('$LASTNAMEさんの上長にも、確認を取る必要が\nありますので。');","KWA();","EEN('label3');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
