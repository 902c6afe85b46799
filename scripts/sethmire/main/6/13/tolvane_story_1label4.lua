local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_d_woman_lg_r.png","chara/qk_d_man4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カメラマン');","MES('ああ、前回の立ち会いの人だね。今日も頼む\nよ。');","KWA();","NAM('ヘアメイク');","MES('モデルさんなら、今ちょうど髪を整え終わっ\nたところです。');","KWA();","EEN('label5');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
