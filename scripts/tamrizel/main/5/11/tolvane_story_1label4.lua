local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_04bc_lg_r.png","chara/qk_04_f9c_lg_r.png","chara/qk_d_top_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('タムリゼル');","MES('市立図書館で、この土地の古い記録を調べて\nいる者です。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、上着の内から一通の封書\nを取り出した。');","KWA();","NAM('タムリゼル');","MES('こちらを。ある方から、あなたにお渡しする\nよう言付かって参りました。');","KWA();","NAM('社長');","MES('この字は……先代の会長の字じゃありません\nか！');","KWA();","EEN('label5');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
