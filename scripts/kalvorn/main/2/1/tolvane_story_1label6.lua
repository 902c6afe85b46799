local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('日はとうに昇った。側仕えが主より遅く起き\nるとは何事だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、なんで勝手に私の部屋に入ってきてるん\nですか！');","KWA();","NAM('カルヴォルン');","MES('何度呼んでも返事をせぬからだ。お前の落ち\n度であろう。');","KWA();","EEN('label7');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
