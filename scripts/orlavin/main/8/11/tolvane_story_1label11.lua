local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_d_woman5_lg_l.png","chara/qk_d_man5_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('通行人Ｂ');","MES('ねえ、今のニュース見た？\u3000四百年前の夫婦\nの記録だって。');","KWA();","NAM('通行人Ａ');","MES('見た見た。異国の船を追い返したお殿様の奥\nさんだろ。');","KWA();","NAM('通行人Ｂ');","MES('どんな人だったんだろうね。きっと、すごく\n愛されてたんだよ。');","KWA();","NAM('通行人Ａ');","MES('四百年も名前が残るんだもんな。');","KWA();","EEN('label12');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
