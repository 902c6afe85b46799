local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('どうするの？\u3000返事は今すぐでなくてもいい\nわ。');","KWA();","NAM('$OWNER');","NAR('編集長の机の上には、ファッション誌の最新\n号が一冊置かれていた。');","KWA();","NAM('$OWNER');","NAR('表紙の華やかな写真に、思わず目が吸い寄せ\nられる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。でも、お断りし\nます。');","KWA();","NAM('$OWNER');","NAR('自分でも驚くほど、はっきりした声が出た。');","KWA();","NAM('ゼンブロート');","MES('理由を聞いてもいいかしら。');","KWA();","EEN('label4');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
