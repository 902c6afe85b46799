local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('原稿はもう書き上がってます。あとは、編集\n長に送るだけで。');","KWA();","NAM('カルヴォルン');","MES('ならば、送り届けるまでが戦だ。最後まで気\nを抜くな。');","KWA();","EEN('label4');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
